/*
 * Turns a record into JSON text and back by leading a visitor through its fields. The writer
 * builds a tree in `result`, with `_open` pointing at the values being filled; the reader shares
 * the walk of `JsonReader` but throws at the first fault. References to assets or scene objects
 * throw a logic error in both directions.
 */
#include "engine/assets/records.h"

#include "base/format.h"
#include "engine/assets/json_reader.h"

namespace engine {
namespace {

using base::Json;

[[noreturn]] void RefuseReference() {
    throw std::logic_error("记录里不能有引用");
}

class RecordReader final : public JsonReader {
public:
    explicit RecordReader(const Json& json) : JsonReader(json) {}

private:
    void Fault(std::string_view problem) override {
        // Throwing ends the read at once, so the fallbacks after a `Fault` in the base class do
        // not apply: a list over its limit is refused, not cut.
        throw base::JsonError(base::Format("{}{}", IsOutermost() ? "" : FieldPath() + " ", problem));
    }
    void VisitAsset(const Asset*&, const AssetType&) override { RefuseReference(); }
    void VisitObject(SceneObject*&, ObjectTest) override { RefuseReference(); }
};

class RecordWriter final : public FieldVisitor {
public:
    Json result;

private:
    Json& Current() { return _open.empty() ? result : *_open.back(); }

    bool EnterField(std::string_view name) override {
        // `EnterRecord` must have made the current value an object. The pointer stays good because
        // the parent gets its next member only after `Leave`; growing it sooner could move this
        // one.
        _open.push_back(&Current().As<Json::Object>()->emplace_back(name, Json()).second);
        return true;
    }
    void EnterElement(size_t) override { _open.push_back(&Current().As<Json::Array>()->emplace_back()); }
    void Leave() override { _open.pop_back(); }
    bool EnterRecord() override {
        // Set before any field is visited, so a record without fields still becomes {} and not
        // null.
        Current() = Json(Json::Object{});
        return true;
    }
    std::optional<size_t> VisitListSize(size_t size, size_t) override {
        Current() = Json(Json::Array{});
        return size;
    }
    // For an absent value nothing more is written, and the null from `EnterField` stays. The
    // reader takes null as absent.
    bool VisitPresence(bool present) override { return present; }
    void VisitPlain(Plain value) override {
        Current() = std::visit([](const auto* field) { return Write(*field); }, value);
    }
    void VisitAsset(const Asset*&, const AssetType&) override { RefuseReference(); }
    void VisitObject(SceneObject*&, ObjectTest) override { RefuseReference(); }

    static Json Write(bool value) { return Json(value); }
    // Widened because the reader looks for integers as int64_t only.
    static Json Write(int value) { return Json(int64_t{value}); }
    static Json Write(int64_t value) { return Json(value); }
    static Json Write(float value) { return Json(double{value}); }
    static Json Write(const std::string& value) { return Json(value); }
    static Json Write(const Json& value) { return value; }
    static Json Write(Vec2 value) { return Json(Json::Array{Write(value.x), Write(value.y)}); }
    static Json Write(Color value) {
        return Json(Json::Array{Write(value.r), Write(value.g), Write(value.b), Write(value.a)});
    }

    std::vector<Json*> _open;
};

}  // namespace

std::string WriteRecord(const RecordWalk& visit) {
    RecordWriter writer;
    visit(writer);
    return writer.result.ToText();
}

void ReadRecord(std::string_view text, const RecordWalk& visit) {
    // The reader keeps pointers into this tree, so it has to live until the visit is over.
    const Json json = Json::Parse(text);
    RecordReader reader(json);
    visit(reader);
}

}  // namespace engine
