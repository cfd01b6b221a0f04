#pragma once

#include <QString>

#include <exception>

namespace kestrow {

// A failure that carries the text the user is shown.
class Error : public std::exception
{
public:
    explicit Error(QString message) : m_message(std::move(message)), m_bytes(m_message.toUtf8()) { }
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_bytes.constData(); }

private:
    QString m_message;
    QByteArray m_bytes;
};

// The job was stopped on purpose: not a failure to report as one.
class Cancelled : public Error
{
public:
    Cancelled() : Error(QStringLiteral("Cancelled.")) { }
};

} // namespace kestrow
