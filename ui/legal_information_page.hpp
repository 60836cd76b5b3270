// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include <QWidget>
#include <functional>

class QUrl;

namespace ui {

// The page with the program's licence, its credits and the libraries it uses with their
// licences. Its text is built once and stays read-only; the only live parts are its links,
// which open their address in the default web browser.
class LegalInformationPage : public QWidget {
    Q_OBJECT

public:
    // The controller is accepted like on every page; this page has no use for it.
    LegalInformationPage(QWidget* parent, QWidget* controller);

    // Replaces the way a clicked link's address is opened (the default web browser).
    // An empty function restores the browser. Lets tests see the address without a browser.
    static void set_url_opener(std::function<void(const QUrl&)> opener);
};

} // namespace ui
