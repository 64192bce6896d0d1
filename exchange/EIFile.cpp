#include "exchange/EIFile.h"

#include "exchange/EIFormat.h"

CEIFile::CEIFile(std::unique_ptr<CEIFormat> format)
    : m_pFormat(format ? std::move(format) : std::make_unique<CEIFormat>()) {}

CEIFile::~CEIFile() = default;

std::string CEIFile::GetExtension() const {
    const std::string path = GetPath();
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return path.substr(dot + 1);
}
