// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Brevant contributors
#include "ui/compound_picker.hpp"

#include "thermo/compound_search.hpp"
#include "thermo/library_mixture.hpp"
#include "thermo/library_models.hpp"
#include "ui/plain_text.hpp"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ui {

namespace {

// Column indices of the results tree; kColumns comes last, so it is the column count that
// setColumnCount and the width loop use. The kName column also carries the compound's CAS number
// under Qt::UserRole.
enum Column { kName, kCas, kFormula, kTb, kModels, kData, kColumns };

// Builds the QString from the view's bytes as UTF-8 with an explicit length, so a view that is not
// null-terminated is read only up to its size.
QString text_of(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The signals are connected before the first show_matches and offer_models calls. Those calls then
// fill the list, write the pair prompt, empty the model list and leave OK disabled, because
// make_mixture finds no pair yet.
CompoundPicker::CompoundPicker(const thermo::CompoundLibrary& library, QWidget* parent)
    : QDialog(parent), library_(library) {
    setWindowTitle("New Mixture from Compounds");
    auto* layout = new QVBoxLayout(this);

    QLabel* search_label = plain_label("Search by name, CAS number or formula:", this);
    layout->addWidget(search_label);
    search_ = new QLineEdit(this);
    search_label->setBuddy(search_);
    search_->setClearButtonEnabled(true);
    // Routes the field's key presses through eventFilter, which takes the navigation keys and
    // Enter and passes the rest on for typing.
    search_->installEventFilter(this);
    layout->addWidget(search_);

    results_ = new QTreeWidget(this);
    results_->setColumnCount(kColumns);
    results_->setHeaderLabels({"Name", "CAS", "Formula", "Tb (\u00b0C)", "Models", "Data"});
    results_->setRootIsDecorated(false);
    results_->setUniformRowHeights(true);
    results_->setFocusPolicy(Qt::NoFocus); // the search field keeps the keys
    results_->setMinimumSize(720, 260);
    results_->setAccessibleName("Compounds found");
    layout->addWidget(results_, 1);

    pair_ = plain_label({}, this);
    layout->addWidget(pair_);
    auto* model_row = new QHBoxLayout;
    QLabel* model_label = plain_label("Model:", this);
    model_row->addWidget(model_label);
    model_ = new QComboBox(this);
    model_label->setBuddy(model_);
    model_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    model_row->addWidget(model_, 1);
    layout->addLayout(model_row);
    source_ = plain_label({}, this);
    source_->setWordWrap(true);
    layout->addWidget(source_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    // Accepting needs no check of its own here: make_mixture keeps OK enabled only while a mixture
    // exists.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(search_, &QLineEdit::textChanged, this, &CompoundPicker::show_matches);
    connect(results_, &QTreeWidget::itemDoubleClicked, this, [this] { pick_current(); });
    // Each change of the chosen model rebuilds the mixture for the same pair.
    connect(model_, &QComboBox::currentIndexChanged, this, [this] { make_mixture(); });

    show_matches({});
    offer_models();
    search_->setFocus();
}

// The list is rebuilt from scratch on every keystroke. The first match becomes current, so Enter
// picks it without any arrow key being pressed.
void CompoundPicker::show_matches(const QString& text) {
    results_->clear();
    QList<QTreeWidgetItem*> items;
    for (const thermo::CompoundListing& listing :
         thermo::list_compounds(library_, text.toStdString())) {
        const thermo::LibraryCompound& c = *listing.compound;
        auto* item = new QTreeWidgetItem(
            QStringList{text_of(c.name), text_of(c.cas), text_of(c.formula), text_of(listing.Tb),
                        text_of(listing.models),
                        listing.inconsistent ? text_of(thermo::kInconsistentMark) : QString()});
        // The row remembers its compound by CAS number, and pick_current looks it up again with
        // find_compound, not by its row.
        item->setData(kName, Qt::UserRole, text_of(c.cas));
        item->setTextAlignment(kTb, Qt::AlignRight | Qt::AlignVCenter);
        if (listing.inconsistent) {
            item->setForeground(kData, QColor(QStringLiteral("darkred")));
        }
        items.append(item);
    }
    results_->addTopLevelItems(items);
    if (!items.isEmpty()) {
        results_->setCurrentItem(items.front());
    }
    // Widths are recomputed on every search, so they follow the matches now shown.
    for (int column = 0; column < kColumns; ++column) {
        results_->resizeColumnToContents(column);
    }
}

// With an empty list there is no current item and nothing is picked; a CAS number the library no
// longer finds is also ignored.
void CompoundPicker::pick_current() {
    const QTreeWidgetItem* item = results_->currentItem();
    if (item == nullptr) {
        return;
    }
    const thermo::LibraryCompound* compound =
        thermo::find_compound(library_, item->data(kName, Qt::UserRole).toString().toStdString());
    if (compound != nullptr) {
        pick(*compound);
    }
}

// picked_ holds at most two entries, and the oldest is dropped first: picking A, B and then C
// leaves [B, C]. The same compound may be picked twice; offer_models then offers no model.
void CompoundPicker::pick(const thermo::LibraryCompound& compound) {
    if (picked_.size() == 2) {
        picked_.erase(picked_.begin());
    }
    picked_.push_back(&compound);
    offer_models();
    search_->selectAll(); // the next compound is typed over the last search
    // The focus moves to the model list only when the pair yielded a mixture; after a refusal it
    // stays in the search field for another pick.
    if (picked_.size() == 2 && mixture_) {
        model_->setFocus();
    }
}

void CompoundPicker::offer_models() {
    QString pair;
    for (const thermo::LibraryCompound* c : picked_) {
        // Joins the names, e.g. "Compounds: Water + Ethanol"; with one pick only the first name
        // follows "Compounds: ".
        pair += (pair.isEmpty() ? "Compounds: " : " + ") + text_of(c->name);
    }
    pair_->setText(pair.isEmpty() ? "Compounds: pick two (Enter or double-click)" : pair);

    // Keeps clear and addItem from firing currentIndexChanged and rebuilding the mixture once per
    // item; make_mixture is called once at the end instead.
    const QSignalBlocker quiet(model_);
    model_->clear();
    // Pointer comparison: the same library compound picked twice gets no models.
    if (picked_.size() == 2 && picked_[0] != picked_[1]) {
        for (const thermo::LibraryModelKind kind :
             thermo::available_models(library_, *picked_[0], *picked_[1])) {
            // The item data is the model key that make_mixture hands to make_library_mixture.
            model_->addItem(QString::fromStdString(thermo::library_model_name(kind)),
                            text_of(thermo::library_model_key(kind)));
        }
    }
    model_->setEnabled(model_->count() > 0);
    make_mixture();
}

// The old mixture is dropped first, so a refusal or an incomplete pair never leaves a stale one
// behind. With fewer than two picks the source text is empty, nothing is highlighted and OK is
// disabled.
void CompoundPicker::make_mixture() {
    mixture_.reset();
    QString said;
    if (picked_.size() == 2) {
        // With no model on offer the core is asked for UNIFAC, so that its sentence says why
        // (the same compound twice, a group pair without parameters, ...).
        const std::string key =
            model_->count() > 0 ? model_->currentData().toString().toStdString() : "unifac";
        thermo::LibraryMixtureBuild build =
            thermo::make_library_mixture(library_, picked_[0]->cas, picked_[1]->cas, key);
        if (build.mixture) {
            said = QString::fromStdString(build.mixture->model.varying->title);
            mixture_ = std::move(build.mixture);
        } else {
            said = QString::fromStdString(build.problem);
        }
    }
    source_->setText(said);
    // Yellow marks only a refusal, meaning no mixture but a sentence to show; any other state
    // clears the style sheet.
    source_->setStyleSheet(!mixture_ && !said.isEmpty() ? "QLabel { background-color: yellow; }"
                                                        : QString());
    ok_->setEnabled(mixture_.has_value());
}

// Only key presses in the search field are handled, and each one handled returns true so the field
// does not see it; every other key reaches the field through the base class.
bool CompoundPicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == search_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            // The list moves as if it had the focus; the typing stays in the field.
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(results_, &copy);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pick_current();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ui
