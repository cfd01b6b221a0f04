/*
 * Shows a failure's sentence with up to two buttons that help with it. The buttons are made once
 * and reused: button i stands for m_actions[i], so show_failure() and clear() change the two
 * together. act() handles the cookie actions itself through the services and cookie_setup, and
 * passes the others on to the window or out as a signal.
 */
#include "ui/FailureBar.h"

#include "common/Paths.h"
#include "downloader/CookieSetup.h"
#include "downloader/Downloader.h"
#include "ui/Styles.h"
#include "ui/UiServices.h"
#include "ui/WindowPort.h"

#include <QAccessible>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kestrow {

namespace {
// A missing cookie file offers two ways on; every other failure one at most.
constexpr int MOST_ACTIONS = 2;
} // namespace

FailureBar::FailureBar(WindowPort &window, UiServices &services, QWidget *dialog_parent)
    : m_window(window), m_services(services), m_dialog_parent(dialog_parent)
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
        button->hide();
        // Captures the position, not an action, since the same button serves a different action
        // with each report. The bounds check makes a click on a button without an action do
        // nothing.
        connect(button, &QPushButton::clicked, this, [this, i] {
            if (i < m_actions.size())
                act(m_actions[i]);
        });
        line->addWidget(button, 0, Qt::AlignVCenter);
        m_buttons << button;
    }
    // Runs after the loop because it names the buttons in m_buttons. With no actions yet, they get
    // the fallback text.
    retranslate();
    hide();
}

void FailureBar::retranslate()
{
    sentence->setAccessibleDescription(tr("What went wrong"));
    for (int i = 0; i < m_buttons.size(); ++i) {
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
    // Reached when no case matches; having no default lets a compiler warn about an enumerator
    // left out.
    return {};
}

void FailureBar::show_failure(const FailureReport &report)
{
    // A report with nothing to say also removes the previous failure, so an old sentence never
    // stays beside a newer report.
    if (report.kind == FailureKind::None || report.sentence.isEmpty()) {
        clear();
        return;
    }
    sentence->setText(report.sentence);
    // Its name is what it says, so that a screen reader reads the sentence itself.
    sentence->setAccessibleName(report.sentence);
    // Keeps every index into m_actions valid for m_buttons: of three actions the first two stay,
    // and a shorter list is taken whole.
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
    // Said at once, wherever the reader's focus is.
    QAccessibleEvent alert(sentence, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void FailureBar::clear()
{
    // From here button_for() returns null for every action until the next failure is shown.
    m_actions.clear();
    sentence->clear();
    sentence->setAccessibleName({});
    for (QPushButton *button : std::as_const(m_buttons))
        button->hide();
    hide();
}

QPushButton *FailureBar::button_for(FailureAction action) const
{
    // The position in m_actions is also the button's: for the second of two actions indexOf gives
    // 1, so m_buttons[1]; an absent action gives -1 and null.
    const qsizetype at = m_actions.indexOf(action);
    return at >= 0 ? m_buttons[at] : nullptr;
}

// The cookie cases break to the shared ending below, with reason telling how they went. The others
// return at once and leave the bar showing.
void FailureBar::act(FailureAction action)
{
    const QString cookie_file = Downloader::get_cookie_file();
    QString reason;
    switch (action) {
    case FailureAction::ChooseCookieFile: {
        // The dialog's title is the button's text without its dots: "Choose a cookie file..."
        // becomes "Choose a cookie file".
        const QString title = action_text(action).remove(QStringLiteral("..."));
        const std::optional<QString> chosen
            = m_services.choose_file(m_dialog_parent, title, home_folder(), tr("Cookie files (*.txt);;All files (*)"));
        // A chooser closed without a file changes nothing, and the offer stays up.
        if (!chosen)
            return;
        reason = cookie_setup::install_from(*chosen, cookie_file);
        break;
    }
    case FailureAction::GoOnWithoutCookies:
        reason = cookie_setup::create_without_cookies(cookie_file);
        break;
    case FailureAction::UpdateEngine:
        Q_EMIT engine_update_wanted();
        return;
    case FailureAction::ChooseAnotherFormat:
        m_window.start_analyze();
        return;
    case FailureAction::ChooseAnotherFolder:
        m_window.browse_saved_path();
        return;
    }
    // An empty reason means success. Otherwise the bar keeps its buttons after the warning, so the
    // user can try again or take the other way.
    if (!reason.isEmpty()) {
        m_services.show_warning(m_dialog_parent, tr("Cookie file"),
                                tr("The cookie file was not put in place: %1").arg(reason));
        return;
    }
    clear();
    m_window.log(tr("Cookie file in place: %1").arg(QDir::toNativeSeparators(cookie_file)));
}

} // namespace kestrow
