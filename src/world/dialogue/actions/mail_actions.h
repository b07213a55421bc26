#pragma once

#include <vector>

#include "base/event.h"
#include "engine/dialogue_tree/task.h"

namespace world {

/// An action that may open the inbox and hold the dialogue until the player has closed it.
class InboxAction : public engine::ActionTask {
public:
    bool waitUntilClosed = true;

    void VisitFields(engine::FieldVisitor& visit) override;

protected:
    /// Ends the action, now or when the inbox closes.
    void ShowInbox(std::string_view mailId, std::string_view warningOnFailure);

private:
    void OnStop(bool) override { _closed.Reset(); }

    base::Subscription _closed;
};

class UnlockMail final : public InboxAction {
public:
    static constexpr std::u32string_view Separators = U",，、;； \t\n";

    /// May be bound to a variable.
    std::string mailIds;
    bool openInbox = true;

    /// Each id once, ignoring case, as it was first written.
    static std::vector<std::string> SplitIds(std::string_view text);

    std::string Summary() const override;
    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnExecute() override;
};

class OpenMailInbox final : public InboxAction {
public:
    /// May be bound to a variable; unset lets the inbox choose.
    std::string mailId;

    std::string Summary() const override;
    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnExecute() override;
};

}  // namespace world
