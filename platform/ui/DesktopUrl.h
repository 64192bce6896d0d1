// Opening a web address as the shell's "open" verb did: with the desktop's default handler, never
// through a command shell, so nothing in the address can run a command.
#pragma once

#include "platform/base/Types.h"

#include <functional>
#include <string>

// The shell call's answers: above 32 on success, SE_ERR_NOASSOC when nothing on the desktop takes it.
inline constexpr LONG SE_ERR_NOASSOC = 31;
inline constexpr LONG SHELL_OPEN_DONE = 42;

// Opens the address; SHELL_OPEN_DONE, or SE_ERR_NOASSOC when it is empty or no handler accepted it.
LONG ShellOpenUrl(const std::string& url);

// Tests put their own handler in place of the desktop's (nullptr: the desktop's again). It answers
// whether it took the address.
using UrlHandler = std::function<bool(const std::string& url)>;
void SetUrlHandler(UrlHandler handler);
