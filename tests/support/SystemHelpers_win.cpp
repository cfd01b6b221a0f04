#include "support/SystemHelpers.h"

#include "support/Sandbox.h"

#include <QDir>

#include <aclapi.h>
#include <windows.h>

namespace kestrow::test {

FileSizeLimit::FileSizeLimit(unsigned long) { }

FileSizeLimit::~FileSizeLimit() = default;

bool FileSizeLimit::available()
{
    return false;
}

// Another process's command line is not to be had here without reading its memory.
QStringList processes_mentioning(const QString &)
{
    return {};
}

bool processes_visible()
{
    return false;
}

std::optional<bool> only_owner_may_enter(const QString &folder)
{
    // Wine hands back access lists of its own making, from the Unix mode bits.
    if (::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        return std::nullopt;
    // Entries that allow this user and nobody else, nothing inherited from the folder around it.
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    QByteArray user(qsizetype(size), '\0');
    const bool have_user = size && ::GetTokenInformation(token, TokenUser, user.data(), size, &size);
    ::CloseHandle(token);
    PACL acl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const QString path = QDir::toNativeSeparators(folder);
    if (!have_user
        || ::GetNamedSecurityInfoW(reinterpret_cast<LPCWSTR>(path.utf16()), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                   nullptr, nullptr, &acl, nullptr, &descriptor)
            != ERROR_SUCCESS)
        return false;
    // Windows may split one entry in two (the folder's own rights, and what its contents inherit).
    bool only_user = acl && acl->AceCount > 0;
    for (DWORD i = 0; only_user && i < acl->AceCount; ++i) {
        void *ace = nullptr;
        only_user = ::GetAce(acl, i, &ace) && static_cast<ACE_HEADER *>(ace)->AceType == ACCESS_ALLOWED_ACE_TYPE
            && ::EqualSid(&static_cast<ACCESS_ALLOWED_ACE *>(ace)->SidStart,
                          reinterpret_cast<TOKEN_USER *>(user.data())->User.Sid);
    }
    ::LocalFree(descriptor);
    return only_user;
}

bool process_alive(qint64 pid)
{
    const HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, DWORD(pid));
    if (!process)
        return false;
    const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return running;
}

void kill_now(qint64 pid)
{
    const HANDLE process = ::OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(pid));
    if (process) {
        ::TerminateProcess(process, 0xf291);
        ::CloseHandle(process);
    }
}

QString program_file(const QString &path)
{
    return path.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".exe");
}

bool real_engine_runs_here()
{
    return false;
}

bool runs_as_root()
{
    return false;
}

} // namespace kestrow::test
