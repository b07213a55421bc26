#pragma once

#include "documents/inbox/mail_list.h"

namespace documents {

/// The right-hand side of the window, where one mail is read.
struct MailReadingPane {
    engine::Ref<engine::ScrollView> bodyScroll;
    engine::Ref<engine::Label> bodyText;
    engine::Ref<engine::Label> subjectText;
    engine::Ref<engine::Label> metaText;

    void UpdateDetail(const MailMessage& message, bool resetScroll);
    void ShowEmptyDetail();

    void VisitFields(engine::FieldVisitor& visit);

private:
    void Show(std::string subject, std::string meta, std::string body, bool resetScroll);
};

/// The widgets of the inbox's window. An authored layout may leave out any but `root`.
struct MailWindow {
    engine::Ref<engine::Node> root;
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Label> userText;
    MailList list;
    MailReadingPane pane;

    /// Finds the widgets that an authored layout has not named.
    void Bind();
    /// A window that is not interactive also lets clicks through.
    void SetInteractive(bool interactive);
    void RefreshUserLine();

    void VisitFields(engine::FieldVisitor& visit);
};

}  // namespace documents
