/*
 * Makes the module's node classes known to the engine and resets the static state of its parts,
 * which would otherwise carry over.
 */
#include "documents/module.h"

#include "documents/clue_board/clue_board_database.h"
#include "documents/clue_board/clue_board_meta.h"
#include "documents/clue_board/clue_board_panel.h"
#include "documents/inbox/mail_inbox.h"
#include "documents/inbox/mail_inbox_view.h"
#include "documents/inbox/panel_zoom.h"
#include "documents/mail/mail_database.h"

namespace documents {

void RegisterClasses() {
    engine::RegisterClasses<MailInboxView, PanelZoom, ClueBoardPanel>();
}

void ResetStatics() {
    MailInbox::ResetStatics();
    // A static event keeps its handlers until it is cleared; one left over could be called by a
    // later unlock.
    MailDatabase::VisibilityChanged.Clear();
    ClueBoardDatabase::ResetOnPlay();
    ClueBoardMeta::ResetStatics();
}

}  // namespace documents
