/*
 * Copies fields by running the same field listing twice over one tape, first on the source to
 * record and then on the target to play back. List sizes, class names and the presence of
 * optionals go on the tape too, so the target takes the source's shape before its contents arrive:
 * a list of 4 and 7 is taped as 2, 4, 7.
 */
#include "engine/assets/copy_fields.h"

#include <any>

#include "engine/assets/field_visitor.h"

namespace engine {
namespace {

/// Visits the original to note its values in order, then the copy to hand them out in the same order.
class FieldTape final : public FieldVisitor {
public:
    explicit FieldTape(const std::function<SceneObject*(SceneObject*)>& remap) : _remap(remap) {}

    void Rewind() { _playing = true; }

private:
    template <class T>
    T Transfer(const T& value) {
        // The cast throws unless the type is exactly the recorded one, so both visits must list
        // the same fields in the same order.
        if (_playing) return std::any_cast<T>(std::move(_values.at(_next++)));
        _values.emplace_back(value);
        return value;
    }

    void VisitPlain(Plain value) override {
        std::visit([this](auto* field) { *field = Transfer(*field); }, value);
    }
    void VisitAsset(const Asset*& asset, const AssetType&) override { asset = Transfer(asset); }
    void VisitObject(SceneObject*& object, ObjectTest) override {
        object = Transfer(object);
        // Redirected only during playback, so the source keeps its own references.
        if (_playing && object && _remap) object = _remap(object);
    }
    std::string VisitClassName(std::string className) override { return Transfer(className); }
    bool VisitPresence(bool present) override { return Transfer(present); }
    std::optional<size_t> VisitListSize(size_t size, size_t) override { return Transfer(size); }

    const std::function<SceneObject*(SceneObject*)>& _remap;
    std::vector<std::any> _values;
    size_t _next = 0;
    bool _playing = false;
};

}  // namespace

void CopyFields(Authored& from, Authored& to, const std::function<SceneObject*(SceneObject*)>& remap) {
    FieldTape tape(remap);
    from.VisitFields(tape);
    tape.Rewind();
    to.VisitFields(tape);
}

}  // namespace engine
