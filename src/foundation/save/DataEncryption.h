#pragma once

#include <string>
#include <string_view>

/// Between a slot's JSON and the text of its file, under the build's key. Either throws an `Error` on failure.
namespace Velmora::DataEncryption {

std::string EncryptText(std::string_view usergame);
std::string DecryptText(std::string_view usergame);

}  // namespace Velmora::DataEncryption
