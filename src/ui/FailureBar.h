#pragma once

#include "engine/EngineFailure.h"

#include <QFrame>
#include <QList>

class QLabel;
class QPushButton;

namespace kestrow {

class UiServices;
class WindowPort;

// Below the progress: what the last job's failure means in plain words, and the buttons that
// help with it, each doing what its text says. Hidden while there is nothing to say.
class FailureBar : public QFrame
{
    Q_OBJECT

public:
    // dialog_parent: what the cookie file's chooser and warnings stand over.
    FailureBar(WindowPort &window, UiServices &services, QWidget *dialog_parent);

    void show_failure(const FailureReport &report);
    void clear();
    void retranslate(); // its names and buttons; the sentence stays as it was said

    // What is offered now, in button order.
    const QList<FailureAction> &actions() const { return m_actions; }
    // The button of an action, or none when it is not offered.
    QPushButton *button_for(FailureAction action) const;
    QLabel *sentence = nullptr;

    static QString action_text(FailureAction action);

    // What a button does.
    void act(FailureAction action);

Q_SIGNALS:
    void engine_update_wanted();

private:
    WindowPort &m_window;
    UiServices &m_services;
    QWidget *m_dialog_parent;
    QList<QPushButton *> m_buttons;
    QList<FailureAction> m_actions;
};

} // namespace kestrow
