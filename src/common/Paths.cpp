#include "common/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace kestrow {

QString make_folder(const QString &path)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path.toStdU16String()), error);
    if (QFileInfo(path).isDir())
        return {};
    if (!error) // a file of that name, say
        error = std::make_error_code(std::errc::not_a_directory);
    return QString::fromLocal8Bit(error.message());
}

QString link_file(const QString &target, const QString &link)
{
    namespace fs = std::filesystem;
    const fs::path from(target.toStdU16String());
    const fs::path to(link.toStdU16String());
    std::error_code error;
    fs::create_symlink(from, to, error);
    if (error)
        fs::create_hard_link(from, to, error);
    return error ? QString::fromLocal8Bit(error.message()) : QString();
}

QString resolved_path(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

namespace {
std::optional<UserFolders> g_user_folders;
} // namespace

std::optional<UserFolders> set_user_folders(std::optional<UserFolders> folders)
{
    std::swap(g_user_folders, folders);
    return folders;
}

QString home_folder()
{
    return g_user_folders ? g_user_folders->home : QDir::homePath();
}

QString expand_home(const QString &path)
{
    if (path == QStringLiteral("~"))
        return home_folder();
    if (path.startsWith(QStringLiteral("~/")) || path.startsWith(QStringLiteral("~\\")))
        return home_folder() + path.mid(1);
    return path;
}

QString system_download_folder()
{
    const std::optional<QString> set = g_user_folders ? g_user_folders->downloads : std::nullopt;
    const QString folder = QDir::cleanPath(
        set ? *set : QDir::fromNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)));
    // Where none is named, an XDG system answers with the home folder itself.
    if (folder.isEmpty() || folder == QStringLiteral(".") || folder == QDir::cleanPath(home_folder()))
        return {};
    return folder;
}

QString with_tilde(const QString &path)
{
    const QString home = QDir::fromNativeSeparators(home_folder());
    const QString text = QDir::fromNativeSeparators(path);
    if (text == home)
        return QStringLiteral("~");
    if (text.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + text.mid(home.size());
    return text;
}

QString user_data_folder()
{
    const QString data
        = g_user_folders ? g_user_folders->data : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data + QStringLiteral("/Kestrow");
}

} // namespace kestrow
