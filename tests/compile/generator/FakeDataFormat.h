// A data-format loader for the generator's tests that answers group 32 from records typed in by offset, so
// that a test states every byte the generator reads. Long form: a 508-byte header, 114-byte entries (name at
// 50, second name at 80, kind at 110, 16-bit count at 112), keys with 30-character list names; short form:
// a 352-byte header, 56-byte entries (name at 36, kind at 52, count at 54), 16-character list names.
#pragma once

#include "compile/generator/RecordHandlers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace csgen::test {

class FakeDataFormat : public CDataFormatRecordHandler {
public:
    struct Form {
        std::size_t header, entry, listWidth, name, occursName, kind, count;
    };
    static constexpr Form kLong{508, 114, 30, 50, 80, 110, 112};
    static constexpr Form kShort{352, 56, 16, 36, 0, 52, 54};

    explicit FakeDataFormat(std::string name, const Form& form = kLong)
        : m_form(form), m_name(std::move(name)), m_header(form.header, ' ') {
        Text(0, m_name);
        Text(66, m_name);
        // The record ID's position and length: none unless a test sets them.
        const std::size_t recordId = form.header == kLong.header ? 120 : 106;
        Int16(recordId, 0);
        Int16(recordId + 2, 0);
    }

    // Header bytes.
    void Text(std::size_t offset, std::string_view text) { m_header.replace(offset, text.size(), text); }
    void Int16(std::size_t offset, std::int16_t value) { std::memcpy(m_header.data() + offset, &value, 2); }

    // A list: its own entry (second name, occurs-depending-on name, count) and then members, added in order.
    void List(const std::string& name, std::string_view secondName, std::int16_t count,
              std::string_view occursName = "") {
        m_lists[name].assign(1, Entry(secondName, occursName, "SH", count));
        m_last = name;
    }
    void Member(std::string_view name, std::string_view kind, std::int16_t count) {
        m_lists[m_last].push_back(Entry(name, "", kind, count));
    }

    BOOL rtdrsfd(ServiceEnvironment& environment, RSCB&, RSDB& data) override {
        if (data.length < std::int16_t(sizeof(RSDB) + m_form.header))
            return Fail(environment, 8);
        std::memcpy(reinterpret_cast<char*>(&data) + sizeof(RSDB), m_header.data(), m_form.header);
        return TRUE;
    }
    BOOL rtdrsse(ServiceEnvironment& environment, RSCB& control, RSDB& data) override {
        std::string list(control.key + 16, m_form.listWidth);
        list.erase(list.find_last_not_of(' ') + 1);
        const int sequence = std::stoi(std::string(control.key + 16 + m_form.listWidth, 3));
        const auto found = m_lists.find(list);
        if (found == m_lists.end() || sequence >= int(found->second.size()))
            return Fail(environment, 4);
        if (data.length < std::int16_t(sizeof(RSDB) + m_form.entry))
            return Fail(environment, 8);
        std::memcpy(reinterpret_cast<char*>(&data) + sizeof(RSDB), found->second[sequence].data(),
                    m_form.entry);
        ++reads;
        return TRUE;
    }
    std::string GetAdfName() const override { return m_name; }

    int reads = 0;

private:
    std::string Entry(std::string_view name, std::string_view occursName, std::string_view kind,
                      std::int16_t count) const {
        std::string entry(m_form.entry, ' ');
        entry.replace(m_form.name, name.size(), name);
        if (m_form.occursName != 0)
            entry.replace(m_form.occursName, occursName.size(), occursName);
        entry.replace(m_form.kind, 2, kind);
        std::memcpy(entry.data() + m_form.count, &count, 2);
        return entry;
    }
    static BOOL Fail(ServiceEnvironment& environment, std::int32_t reason) {
        environment.returnCode = 8;
        environment.reasonCode = reason;
        return FALSE;
    }

    Form m_form;
    std::string m_name;
    std::string m_header;
    std::map<std::string, std::vector<std::string>> m_lists;
    std::string m_last;
};

} // namespace csgen::test
