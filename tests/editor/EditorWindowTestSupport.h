// What the editor's window tests share: a registry file and a scratch folder of their own,
// boxes and dialogs answered by script, and the design files the tests open.
#pragma once

#include "CScopedMessageBoxAnswerer.h"
#include "CScopedModalAnswerer.h"
#include "CString.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

// Runs the program's messages, sleeping while none are pending, until `done` holds or `msecs`
// have passed; whether it holds. What another process sends (the host's outcome of a draw)
// comes when that process is given the time, which on a loaded machine may be long after.
bool RunMessagesUntil(const std::function<bool()>& done, int msecs = 10000);

class EditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CString Wide(const std::filesystem::path& path) const { return CString(path.wstring()); }
    CString CurGltFile() const;
    std::filesystem::path Sample() const;

    std::filesystem::path m_dir;
    std::string m_registry;  // the registry file the program was given, put back at the end
    CScopedMessageBoxAnswerer m_boxes;
    CScopedModalAnswerer m_dialogs;
};
