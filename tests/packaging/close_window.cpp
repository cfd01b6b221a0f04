// Asks a program's window to close as its close button does (WM_SYSCOMMAND SC_CLOSE): every
// visible top-level window whose title starts with the given text. Waits up to a minute for one
// to show; exits 0 once one was asked, 1 when none showed.
//   close_window.exe TITLE_START
#include <windows.h>

#include <string>

namespace {

struct Search
{
    std::wstring prefix;
    int asked = 0;
};

BOOL CALLBACK ask_to_close(HWND window, LPARAM data)
{
    auto *search = reinterpret_cast<Search *>(data);
    wchar_t title[256];
    const int length = ::GetWindowTextW(window, title, 256);
    if (length > 0 && ::IsWindowVisible(window)
        && std::wstring(title, static_cast<size_t>(length)).rfind(search->prefix, 0) == 0) {
        ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        ++search->asked;
    }
    return TRUE;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    Search search;
    for (const char *c = argv[1]; *c; ++c)
        search.prefix += static_cast<wchar_t>(static_cast<unsigned char>(*c)); // the titles asked for are ASCII
    for (int tries = 0; tries < 600 && search.asked == 0; ++tries) {
        ::EnumWindows(ask_to_close, reinterpret_cast<LPARAM>(&search));
        if (search.asked == 0)
            ::Sleep(100);
    }
    return search.asked > 0 ? 0 : 1;
}
