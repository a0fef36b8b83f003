#pragma once
// One number for the level tables a run flies: every *.json file of the table folder, by name
// and content. A replay recorded with other tables is refused rather than played wrongly.
#include <cstdint>
#include <string>

namespace content {

uint64_t levelTablesHash(const std::string& folder);

} // namespace content
