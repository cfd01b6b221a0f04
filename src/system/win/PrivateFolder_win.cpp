#include "system/PrivateFolder.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <system_error>

#include <aclapi.h>
#include <windows.h>

namespace kestrow {

namespace {

const wchar_t *native(const QString &path)
{
    return reinterpret_cast<const wchar_t *>(path.utf16());
}

// The user this program runs as, as its security identifier (owned by the returned buffer).
std::unique_ptr<char[]> current_user(PSID *sid)
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return nullptr;
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    auto buffer = std::make_unique<char[]>(size);
    const bool ok = size && ::GetTokenInformation(token, TokenUser, buffer.get(), size, &size);
    ::CloseHandle(token);
    if (!ok)
        return nullptr;
    *sid = reinterpret_cast<TOKEN_USER *>(buffer.get())->User.Sid;
    return buffer;
}

HANDLE open_lock(const QString &path, DWORD disposition)
{
    // Held open with no sharing: while it is open, nobody else can open it, and the system
    // closes it when the process dies, however it dies.
    return ::CreateFileW(native(QDir::toNativeSeparators(path)), GENERIC_READ | GENERIC_WRITE, 0, nullptr, disposition,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

QString system_message(DWORD code)
{
    return QString::fromStdString(std::system_category().message(int(code)));
}

} // namespace

bool PrivateFolder::make_private()
{
    // Mode bits mean nothing here: the folder's access list names this user alone, and
    // inherits nothing from the temporary folder around it. A leading dot hides nothing here.
    if (m_hidden)
        ::SetFileAttributesW(native(QDir::toNativeSeparators(m_path)), FILE_ATTRIBUTE_HIDDEN);
    PSID user = nullptr;
    const std::unique_ptr<char[]> owner = current_user(&user);
    if (!owner)
        return false;
    EXPLICIT_ACCESSW access{};
    access.grfAccessPermissions = GENERIC_ALL;
    access.grfAccessMode = SET_ACCESS;
    access.grfInheritance = SUB_CONTAINERS_AND_OBJECTS_INHERIT;
    access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    access.Trustee.TrusteeType = TRUSTEE_IS_USER;
    access.Trustee.ptstrName = static_cast<LPWSTR>(user);
    PACL acl = nullptr;
    if (::SetEntriesInAclW(1, &access, nullptr, &acl) != ERROR_SUCCESS)
        return false;
    QString path = QDir::toNativeSeparators(m_path);
    const DWORD result = ::SetNamedSecurityInfoW(reinterpret_cast<LPWSTR>(path.data()), SE_FILE_OBJECT,
                                                 DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                                 nullptr, nullptr, acl, nullptr);
    ::LocalFree(acl);
    return result == ERROR_SUCCESS;
}

bool PrivateFolder::take_lock()
{
    const HANDLE lock = open_lock(file_path(LOCK_NAME), CREATE_NEW);
    if (lock == INVALID_HANDLE_VALUE) {
        m_error = system_message(::GetLastError());
        return false;
    }
    m_lock = reinterpret_cast<qintptr>(lock);
    return true;
}

void PrivateFolder::drop_lock()
{
    if (m_lock != -1)
        ::CloseHandle(reinterpret_cast<HANDLE>(m_lock));
    m_lock = -1;
}

bool PrivateFolder::is_ours(const QFileInfo &entry)
{
    if (entry.isSymLink() || entry.isJunction())
        return false;
    PSID user = nullptr;
    const std::unique_ptr<char[]> buffer = current_user(&user);
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    QString path = QDir::toNativeSeparators(entry.absoluteFilePath());
    if (!buffer
        || ::GetNamedSecurityInfoW(reinterpret_cast<LPCWSTR>(path.utf16()), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION,
                                   &owner, nullptr, nullptr, nullptr, &descriptor)
            != ERROR_SUCCESS)
        return false;
    const bool ours = owner && ::EqualSid(owner, user);
    ::LocalFree(descriptor);
    return ours;
}

bool PrivateFolder::lock_is_free(const QString &lock_path)
{
    const HANDLE lock = open_lock(lock_path, OPEN_EXISTING);
    if (lock == INVALID_HANDLE_VALUE)
        return false; // held by a running instance (a sharing violation), or not ours to open
    ::CloseHandle(lock);
    return true;
}

} // namespace kestrow
