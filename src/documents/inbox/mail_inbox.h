#pragma once

#include <string>
#include <string_view>

#include "base/event.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
}

namespace documents {

class MailInboxView;

/// The inbox as the rest of the game uses it. It gives every scene one view, unless the scene has switched it off.
class MailInbox {
public:
    static constexpr std::string_view RootName = "MailInbox (Runtime)";
    /// An optional authored layout; without it the view builds itself.
    static constexpr std::string_view TemplateResourcePath = "UI/MailInbox";
    /// Over every screen, and under the clue board.
    static constexpr int CanvasSortingOrder = 32001;

    /// Raised once the window has faded out. A subscriber may open it again.
    static inline base::Event<> Closed;
    /// Raised as a closed window starts to open, with the id of the mail shown, which is empty when there is none.
    static inline base::Event<const std::string&> Opened;

    /// Opens at this mail or, without an id, at the first unread one. False when it cannot open, and also when it
    /// opens at another mail because this one is locked or missing: ask `IsOpen` to tell the two apart.
    static bool Open(std::string_view mailId = {});
    static void Close();
    /// From the start of opening to the end of the fade-out.
    static bool IsOpen();
    static bool IsBuilt();
    static bool IsIconVisible();

    /// Reloads the mails and shows them anew; false without a view.
    static bool RefreshMails();
    static void NotifyVisibilityChanged();

    static bool IsSuppressedInCurrentScene();
    /// Setting it destroys the view. It holds until it is lifted, and then the next scene load makes a new view.
    static void SuppressInCurrentScene(bool suppressed);

    /// The scene's view, made if need be; empty while the inbox is switched off or when that fails.
    static engine::Ref<MailInboxView> EnsureView();
    /// Gives the canvas on a view's node its order, scaler and raycaster.
    static void EnsureCanvas(engine::Ref<engine::Node> root);

    /// Start-up hook for after the first scene has loaded.
    static void Bootstrap();
    static void ResetStatics();

private:
    friend class MailInboxView;

    static void OnSceneLoaded();
    static void OnViewCreated(engine::Ref<MailInboxView> view);
    static void OnViewDestroyed(engine::Ref<MailInboxView> view);
    static void RaiseClosed() { Closed.Raise(); }
    static void RaiseOpened(std::string mailId) { Opened.Raise(mailId); }
};

}  // namespace documents
