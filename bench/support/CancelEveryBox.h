// A benchmark has nobody to answer: each message is printed and answered Cancel, so nothing is retried.
#pragma once

#include "platform/base/Seams.h"

#include <cstdio>
#include <string>

class CancelEveryBox : public IMessageBoxSink {
public:
    CancelEveryBox() { SetMessageBoxSink(this); }
    ~CancelEveryBox() override { SetMessageBoxSink(nullptr); }
    CancelEveryBox(const CancelEveryBox&) = delete;
    CancelEveryBox& operator=(const CancelEveryBox&) = delete;

    int ShowMessageBox(const std::string& text, const std::string&, UINT, UINT) override {
        std::fprintf(stderr, "%s\n", text.c_str());
        return IDCANCEL;
    }
};
