#include "common/FileIdentity.h"

#include <QDir>

#include <cstring>

#include <windows.h>

namespace kestrow {

namespace {

bool plain_name(const QString &name)
{
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1Char(':'));
}

// The entry itself, never what a link or junction leads to.
HANDLE open_entry(const QString &folder, const QString &name, DWORD access)
{
    const QString path = QDir::toNativeSeparators(folder + QLatin1Char('/') + name);
    return ::CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), access,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

std::optional<FileIdentity> identify_handle(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file, &info)
        || (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return std::nullopt;
    FileIdentity identity;
    identity.device = info.dwVolumeSerialNumber;
    identity.file_id = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    FILE_ID_INFO id{};
    if (::GetFileInformationByHandleEx(file, FileIdInfo, &id, sizeof id)) {
        identity.device = id.VolumeSerialNumber;
        quint64 halves[2] = {};
        static_assert(sizeof halves == sizeof id.FileId.Identifier);
        std::memcpy(halves, id.FileId.Identifier, sizeof halves);
        identity.file_id = halves[0];
        identity.file_id_high = halves[1];
    }
    // 100 ns steps since 1601; only ever compared with itself.
    identity.birth_ns
        = qint64((quint64(info.ftCreationTime.dwHighDateTime) << 32) | info.ftCreationTime.dwLowDateTime) * 100;
    return identity;
}

} // namespace

std::optional<FileIdentity> identify_file(const QString &folder, const QString &name)
{
    if (!plain_name(name))
        return std::nullopt;
    const HANDLE file = open_entry(folder, name, FILE_READ_ATTRIBUTES);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const std::optional<FileIdentity> identity = identify_handle(file);
    ::CloseHandle(file);
    return identity;
}

bool remove_if_same(const QString &folder, const QString &name, const FileIdentity &identity)
{
    if (!plain_name(name))
        return false;
    const HANDLE file = open_entry(folder, name, FILE_READ_ATTRIBUTES | DELETE);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // The very file that was checked is the one marked for deletion, through the same handle.
    FILE_DISPOSITION_INFO disposition{TRUE};
    const bool removed = identify_handle(file) == identity
        && ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
    ::CloseHandle(file);
    return removed;
}

} // namespace kestrow
