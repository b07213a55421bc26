/*
 * Converts JSON text to Json values and back by way of the nlohmann library. For reading, Builder
 * receives the parser's events and keeps a stack of the containers still open; a finished value
 * goes into the top one, or becomes the result when the stack is empty. For writing, the tree is
 * first copied into the library's document, which is then dumped.
 */
#include "base/json.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace base {
namespace {

using Document = nlohmann::ordered_json;

constexpr size_t MaxDepth = 128;

/// Builds our value straight from the parser's events, so that nesting is refused before it can exhaust the stack.
class Builder final : public nlohmann::json_sax<Document> {
public:
    Json result;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        // Integers above 9223372036854775807 do not fit int64_t and become doubles, which may lose
        // their low digits.
        return std::in_range<int64_t>(value) ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object{}); }
    bool key(std::string& name) override {
        _open.back().As<Json::Object>()->emplace_back(std::move(name), Json());
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(Json::Array{}); }
    bool end_array() override { return Close(); }
    bool parse_error(size_t, const std::string&, const Document::exception& error) override {
        // Thrown from inside the parser, this passes straight through Parse, which therefore need
        // not look at what sax_parse returns.
        throw JsonError(error.what());
    }

private:
    bool Add(Json::Value value) { return Store(Json(std::move(value))); }

    bool Store(Json value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (auto* array = _open.back().As<Json::Array>()) {
            array->push_back(std::move(value));
        } else {
            // The value belongs to the newest member, since the parser reports a key before its
            // value.
            _open.back().As<Json::Object>()->back().second = std::move(value);
        }
        return true;
    }

    bool Open(Json::Value container) {
        if (_open.size() >= MaxDepth) throw JsonError("嵌套层数过多");
        _open.emplace_back(std::move(container));
        return true;
    }

    bool Close() {
        // Taken off the stack before it is stored, so that Store finds the parent on top. In [[1]]
        // the inner array closes into the outer one, which then becomes the result.
        Json finished = std::move(_open.back());
        _open.pop_back();
        return Store(std::move(finished));
    }

    std::vector<Json> _open;
};

Document ToDocument(const Json& json) {
    if (const auto* value = json.As<bool>()) return *value;
    if (const auto* value = json.As<int64_t>()) return *value;
    if (const auto* value = json.As<double>()) return *value;
    if (const auto* value = json.As<std::string>()) return *value;
    // A null matches none of the types and stays the document's default, which is null.
    Document document;
    if (const auto* array = json.As<Json::Array>()) {
        document = Document::array();
        for (const Json& element : *array) document.push_back(ToDocument(element));
    } else if (const auto* object = json.As<Json::Object>()) {
        document = Document::object();
        for (const auto& [key, value] : *object) document[key] = ToDocument(value);
    }
    return document;
}

}  // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    Document::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::string Json::ToText() const {
    // Strings built in code may hold invalid UTF-8; `replace` writes a substitute character where
    // the library would otherwise throw.
    return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

const Json* Json::Find(std::string_view key) const {
    if (const auto* object = As<Object>()) {
        for (const auto& [name, value] : *object) {
            if (name == key) return &value;
        }
    }
    return nullptr;
}

}  // namespace base
