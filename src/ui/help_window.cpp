// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help_window.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/screen_fit.h"

namespace zarnok {

HelpWindow::HelpWindow(const QString& markdown, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Zarnok Help"));
    auto* text = new QTextBrowser(this);
    // Links in the help open in the system's browser, not in the text view.
    text->setOpenExternalLinks(true);
    text->setMarkdown(markdown);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close only hides the dialog, so it is kept and shown again on the next F1.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // The wanted size is 720 by 640, fitted by the screen helper against the parent.
    resize(screen::fitted(QSize(720, 640), parent));
    screen::place(*this, parent);
}

}  // namespace zarnok
