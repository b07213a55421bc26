/*
 * Fills an object from asset JSON and logs what is wrong instead of throwing, so one bad field
 * does not end the load. The reader walks the JSON through the inherited visitor calls, and a
 * fault takes its place from the caller's location joined with the path walked so far. References
 * are settled here: assets through the store, scene objects through the caller's resolver. On
 * leaving a record, the members that nothing read are reported too.
 */
#include "engine/assets/json_fields.h"

#include <algorithm>

#include "base/guarded.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/json_reader.h"
#include "engine/engine.h"

namespace engine {
namespace {

class AssetReader final : public JsonReader {
public:
    AssetReader(const base::Json& json, const FileLocation& where, const ReferenceResolver& resolve,
                const std::vector<std::string_view>& ignored)
        : JsonReader(json), _where(where), _resolve(resolve), _ignored(ignored) {}

private:
    FileLocation Here() const { return _where.Below(FieldPath()); }

    void Fault(std::string_view problem) override { Here().Report(problem); }

    void LeaveRecord() override {
        for (const std::string& name : UnreadMembers()) {
            // Only the outermost record may have ignored members; the same name left unread in a
            // nested record is still reported.
            if (IsOutermost() && std::ranges::find(_ignored, name) != _ignored.end()) continue;
            Here().Below(name).Report("没有这个字段");
        }
    }

    void VisitEnum(int& value, const base::EnumTable& table) override {
        // Stricter than the inherited version, which also takes numbers and passes over null; here
        // both are faults.
        if (!Current().As<std::string>()) return Fault("应当是枚举成员的名字");
        JsonReader::VisitEnum(value, table);
    }

    // An empty result stands for no class. Null gives it silently, while a value without "class"
    // is reported first.
    std::string VisitClassName(std::string) override {
        std::string className;
        if (Current().Find("class")) {
            (*this)("class", className);
        } else if (!Current().IsNull()) {
            Fault("应当是一个写明 class 的对象");
        }
        return className;
    }

    void RejectClass(const std::string& className) override { Fault("未知的类，或不能用在这里的类：" + className); }

    /// Null for an empty reference.
    const std::string* ReferenceText() {
        const auto* text = Current().As<std::string>();
        if (!text && !Current().IsNull()) Fault("应当是一个路径或 null");
        return text;
    }

    void VisitAsset(const Asset*& asset, const AssetType& type) override {
        // Cleared before any check, so null, a wrong type and a failed lookup all leave a null
        // reference, not the field's earlier value.
        asset = nullptr;
        const std::string* path = ReferenceText();
        if (!path) return;
        if (!AssetStore::IsSafePath(*path)) return Fault("路径不能指向资源文件夹之外：" + *path);
        AssetStore& store = Engine::Current().Store();
        if (const Asset* loaded = store.LoadAny(*path, type)) {
            if (!type.accepts(*loaded)) return Fault(base::Format("{} 不是 {}", *path, base::TypeName(type.info)));
            // Reached only after `accepts`, since an asset loaded from this path may be of another
            // type than the field needs.
            asset = loaded;
        } else if (!store.FindFile(*path, type.extension)) {
            // The game can do without a picture or a sound.
            Here().Report(base::Format("找不到 {}{}", *path, type.extension),
                          type.loadFile ? base::LogLevel::Warning : base::LogLevel::Error);
        }
    }

    void VisitObject(SceneObject*& object, ObjectTest accepts) override {
        object = nullptr;
        const std::string* text = ReferenceText();
        if (!text) return;
        const std::vector<SceneObject*> candidates = _resolve ? _resolve(*text) : std::vector<SceneObject*>();
        // Candidates come best first, so the first that passes wins: if the first lacks the
        // component and the second has it, the second is taken.
        const auto found = std::ranges::find_if(candidates, [&](SceneObject* each) { return accepts(*each); });
        if (found != candidates.end()) {
            object = *found;
        } else {
            Fault((candidates.empty() ? "找不到节点：" : "节点上没有所需的组件：") + *text);
        }
    }

    // These three are borrowed, so the arguments must outlive the reader. `ReadAuthored` uses it
    // up within one statement, which also covers its default arguments.
    const FileLocation& _where;
    const ReferenceResolver& _resolve;
    const std::vector<std::string_view>& _ignored;
};

}  // namespace

FileLocation FileLocation::Below(std::string_view name) const {
    // "moves[2]" and "kind" give "moves[2].kind". An empty part on either side brings no dot, so a
    // fault in the outermost record keeps the caller's own field.
    return {file, base::Format("{}{}{}", field, field.empty() || name.empty() ? "" : ".", name)};
}

void FileLocation::Report(std::string_view problem, base::LogLevel level) const {
    base::Log(level, base::Format("[资源] {}{}{}：{}", file, field.empty() ? "" : " 的 ", field, problem));
}

std::optional<base::Json> ReadJsonFile(const base::Path& file, const FileLocation& where) {
    std::optional<base::Json> json;
    // If reading or parsing throws, the assignment never happens, and the caller gets an empty
    // optional after the report.
    if (const auto failure = base::Attempt([&] { json = base::Json::Parse(base::ReadFile(file)); })) {
        where.Report(failure->Text());
    }
    return json;
}

void ReadAuthored(Authored& object, const base::Json& json, const FileLocation& where, const ReferenceResolver& resolve,
                  const std::vector<std::string_view>& ignored) {
    AssetReader(json, where, resolve, ignored).Visit(object);
}

}  // namespace engine
