#pragma once

#include <functional>

#include "base/files.h"
#include "base/log.h"
#include "engine/assets/field_visitor.h"

// Fills objects from the JSON of asset files. Each fault is one logged error that names the file and the field; the
// field then keeps its default and loading goes on.
namespace engine {

struct FileLocation {
    std::string file;
    std::string field;

    FileLocation Below(std::string_view name) const;
    void Report(std::string_view problem, base::LogLevel level = base::LogLevel::Error) const;
};

/// Gives the objects that a reference's text may mean, best first; none when the text leads nowhere.
using ReferenceResolver = std::function<std::vector<SceneObject*>(std::string_view)>;

std::optional<base::Json> ReadJsonFile(const base::Path& file, const FileLocation& where);

/// An object of the class that the member "class" names, its fields still at their defaults.
template <class Base>
std::unique_ptr<Base> CreateAuthored(const base::Json& json, const FileLocation& where) {
    const base::Json* member = json.Find("class");
    const std::string* name = member ? member->As<std::string>() : nullptr;
    std::unique_ptr<Base> object = name ? CreateByClassName<Base>(*name) : nullptr;
    if (!object) where.Below("class").Report(name ? "未知的类，或不能用在这里的类：" + *name : "缺少类名");
    return object;
}

/// Members named in `ignored` are the caller's business and do not count as unknown.
void ReadAuthored(Authored& object, const base::Json& json, const FileLocation& where,
                  const ReferenceResolver& resolve = {}, const std::vector<std::string_view>& ignored = {"class"});

}  // namespace engine
