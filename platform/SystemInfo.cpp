#include "platform/SystemInfo.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cctype>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

QSize ScreenSizePixels()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->size() : QSize();
}

bool IsOlderSystemFolder(std::string_view sSystemFolder)
{
    const std::size_t first = sSystemFolder.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    const std::size_t last = sSystemFolder.find_last_not_of(' ');
    std::string folder(sSystemFolder.substr(first, last - first + 1));
    std::transform(folder.begin(), folder.end(), folder.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return folder == "C:\\WINDOWS\\SYSTEM";
}

bool IsOlderDesktopSystem()
{
#ifdef _WIN32
    char buffer[260] = {};
    const UINT length = GetSystemDirectoryA(buffer, sizeof buffer);
    return length > 0 && length < sizeof buffer && IsOlderSystemFolder(std::string_view(buffer, length));
#else
    return true;
#endif
}
