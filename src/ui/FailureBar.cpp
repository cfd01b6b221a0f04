/*
 * Shows a failure's sentence beside a fixed set of buttons whose meaning changes with each report.
 * The buttons are made once and matched by index to m_actions; show_failure() and clear() rewrite
 * both together, so the two stay in step. A click is turned into the action at the same index and
 * sent on as action_chosen(), and carrying it out is left to the receiver.
 */
#include "ui/FailureBar.h"

#include "ui/Styles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kestrow {

namespace {
// A missing cookie file offers two ways on; every other failure one at most.
constexpr int MOST_ACTIONS = 2;
} // namespace

FailureBar::FailureBar(QWidget *parent) : QFrame(parent)
{
    styles::apply(this, styles::Look::CardFilled);
    auto *line = new QHBoxLayout(this);
    line->setContentsMargins(10, 6, 10, 6);
    line->setSpacing(8);
    sentence = new QLabel;
    sentence->setTextFormat(Qt::PlainText);
    sentence->setWordWrap(true);
    sentence->setMinimumWidth(200); // it wraps: its own guess of a width would take the window's
    sentence->setTextInteractionFlags(Qt::TextSelectableByMouse);
    styles::apply(sentence, styles::Look::Label);
    line->addWidget(sentence, 1);
    for (int i = 0; i < MOST_ACTIONS; ++i) {
        auto *button = new QPushButton;
        styles::apply(button, styles::Look::LightButton);
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(32);
        // Hidden explicitly, so a later show() of the bar does not bring up a button that has no
        // action.
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, i] {
            // The action is looked up at the moment of the click, so this one connection serves
            // every later report.
            if (i < m_actions.size())
                Q_EMIT action_chosen(m_actions[i]);
        });
        line->addWidget(button, 0, Qt::AlignVCenter);
        m_buttons << button;
    }
    retranslate();
    hide();
}

void FailureBar::retranslate()
{
    sentence->setAccessibleName(tr("What went wrong"));
    for (int i = 0; i < m_buttons.size(); ++i) {
        // A button with no action is hidden but still gets a text, so its accessible name is not
        // left blank.
        const QString text = i < m_actions.size() ? action_text(m_actions[i]) : tr("What helps");
        m_buttons[i]->setText(text);
        m_buttons[i]->setAccessibleName(text);
    }
}

QString FailureBar::action_text(FailureAction action)
{
    switch (action) {
    case FailureAction::ChooseCookieFile:
        return tr("Choose a cookie file...");
    case FailureAction::GoOnWithoutCookies:
        return tr("Go on without cookies");
    case FailureAction::UpdateEngine:
        return tr("Update the engine");
    case FailureAction::ChooseAnotherFormat:
        return tr("Choose another format");
    case FailureAction::ChooseAnotherFolder:
        return tr("Choose another folder");
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

void FailureBar::show_failure(const FailureReport &report)
{
    if (report.kind == FailureKind::None || report.kind == FailureKind::Unknown) {
        clear(); // the log already holds the engine's own words
        return;
    }
    sentence->setText(report.sentence);
    // Cut to the number of buttons, so every index in m_actions is also valid in m_buttons: of
    // three actions the third is dropped. button_for() relies on this.
    m_actions = report.actions.mid(0, MOST_ACTIONS);
    for (int i = 0; i < m_buttons.size(); ++i) {
        QPushButton *button = m_buttons[i];
        if (i < m_actions.size()) {
            const QString text = action_text(m_actions[i]);
            button->setText(text);
            button->setAccessibleName(text);
            button->show();
        } else {
            button->hide();
        }
    }
    show();
}

void FailureBar::clear()
{
    m_actions.clear();
    sentence->clear();
    for (QPushButton *button : std::as_const(m_buttons))
        button->hide();
    hide();
}

QPushButton *FailureBar::button_for(FailureAction action) const
{
    const qsizetype at = m_actions.indexOf(action);
    return at >= 0 ? m_buttons[at] : nullptr;
}

} // namespace kestrow
