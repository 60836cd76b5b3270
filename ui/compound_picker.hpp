// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#pragma once

#include "thermo/compound_library.hpp"
#include "thermo/mixture.hpp"

#include <QDialog>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace ui {

// File > New Mixture from Compounds…: the library's compounds searched as the user types (by
// name, CAS number or formula, through the core's search), two of them picked, one of the
// models the library has for the pair chosen. The core makes the mixture or refuses it with its
// sentence, shown in place of the source; OK takes only a mixture the core made.
//
// Keyboard: the search field keeps the focus; Up/Down move in the list, Enter picks the
// compound shown there (the last two picked are the pair). Once two are picked the model list
// takes the focus and Enter is OK; Esc cancels.
class CompoundPicker : public QDialog {
    Q_OBJECT
public:
    explicit CompoundPicker(const thermo::CompoundLibrary& library, QWidget* parent = nullptr);

    QLineEdit* search() const { return search_; }
    QTreeWidget* results() const { return results_; }
    QComboBox* model_select() const { return model_; }
    // The model's source ("UNIFAC, ChemSep 8.32") or the core's refusal.
    QLabel* source() const { return source_; }
    QPushButton* ok_button() const { return ok_; }

    // Adds a compound to the pair; a third pick replaces the older of the two.
    void pick(const thermo::LibraryCompound& compound);
    const std::vector<const thermo::LibraryCompound*>& picked() const { return picked_; }

    // The mixture the core made of the pair and the model; empty while refused or incomplete.
    const std::optional<thermo::Mixture>& mixture() const { return mixture_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_matches(const QString& text);
    void pick_current();
    void offer_models();
    void make_mixture();

    const thermo::CompoundLibrary& library_;
    QLineEdit* search_;
    QTreeWidget* results_;
    QLabel* pair_;
    QComboBox* model_;
    QLabel* source_;
    QPushButton* ok_;
    std::vector<const thermo::LibraryCompound*> picked_;
    std::optional<thermo::Mixture> mixture_;
};

} // namespace ui
