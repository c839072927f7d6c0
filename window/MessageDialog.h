#pragma once

#include "MessageRequest.h"

class QMessageBox;
class QWidget;

// Shows the window's modal message boxes: a title, a plain-text prompt, one OK button and the
// icon the request's style asks for. It builds one box on first use and keeps it, hidden
// between messages, for as long as the window lives; it knows nothing of what a box is for.
class MessageDialog final {
public:
    explicit MessageDialog(QWidget *owner);

    // Returns once the user has closed the box, by OK, Escape or its close button.
    void show(const MessageRequest &request);

private:
    QWidget *m_owner;
    QMessageBox *m_box = nullptr; // a child of the owner, which deletes it
};
