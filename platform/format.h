// printf into a std::string, until every compiler we support has std::format.
#pragma once

#include <string>

[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);
