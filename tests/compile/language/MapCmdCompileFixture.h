// Compiles commands of the sample map and reads back the instructions and the reported messages.
#pragma once

#include "compile/language/MapCmdProcessor.h"
#include "tests/compile/language/SampleMap.h"

#include <gtest/gtest.h>

class MapCmdCompileTest : public ::testing::Test {
protected:
    static constexpr int kSource = sample_map::kSource;
    static constexpr int kTarget = sample_map::kTarget;
    static constexpr int kCompound = sample_map::kCompound;

    MapCmdCompileTest() { Reset(); }

    // A fresh map, for tables of cases that each compile from scratch.
    void Reset() {
        m = std::make_unique<ModelDouble>();
        sample_map::Build(*m);
        sink.reports.clear();
    }

    // Compiles one command standing under the element at `location` (a child of map node `parent`).
    int Compile(const std::string& text, const std::string& location = "\\Doc\\Rec", int parent = 2) {
        CMapCSTreeNode& node = m->AddNode(m_nextNode++, parent, "C", "", text);
        CMapCmdProcessor processor(m.get(), 0);
        return processor.ProcessNode(node, m->SymbolOf(kSource, location));
    }

    std::vector<std::string> Code() const { return m->code.Disassemble(); }

    // Compiles the command in a fresh map and compares the instructions it gives.
    void ExpectCode(const std::string& command, const std::vector<std::string>& code,
                    const std::string& location = "\\Doc\\Rec") {
        Reset();
        ASSERT_TRUE(Compile(command, location)) << command << ": " << Error();
        EXPECT_EQ(Code(), code) << command;
    }

    // Compiles the command in a fresh map and compares the message it is refused with.
    void ExpectRefused(const std::string& command, const std::string& message) {
        Reset();
        EXPECT_FALSE(Compile(command)) << command;
        EXPECT_EQ(Error(), message) << command;
    }

    // The message reported for the failure (16754 or 16755), empty when none was.
    std::string Error() const {
        for (const auto& report : sink.reports) {
            if (report.id != 16756) {
                return report.text;
            }
        }
        return {};
    }

    RecordingMessageSink sink;
    std::unique_ptr<ModelDouble> m;

private:
    int m_nextNode = 100;
};
