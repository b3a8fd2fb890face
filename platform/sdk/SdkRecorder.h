#pragma once

#include "platform/sdk/SdkRecord.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace QuillonSdk {

// Keeps every record in memory, writes it as one log line prefixed "[SDK] " and appends it as one
// JSON line to the events file (flushed per line). A file that cannot be opened or written is
// reported once, naming it; the records stay in memory and the log.
class SdkRecorder {
public:
    explicit SdkRecorder(std::filesystem::path eventsFile);

    void Add(SdkRecord record);
    const std::vector<SdkRecord>& records() const { return _records; }
    void Clear() { _records.clear(); }
    const std::filesystem::path& eventsFile() const { return _eventsFile; }
    // Later records go to this file (opened at the next record).
    void SetEventsFile(std::filesystem::path eventsFile);

private:
    void WriteLine(const SdkRecord& record);

    std::filesystem::path _eventsFile;
    std::vector<SdkRecord> _records;
    std::ofstream _out;
    bool _opened = false;
    bool _broken = false;
};

} // namespace QuillonSdk
