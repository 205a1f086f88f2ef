#pragma once

#include <string>
#include <string_view>

namespace Velmora::Engine {

/// AES-256 in CBC mode with PKCS7 padding, with the cipher bytes written as Base64 on one line.
/// Every operation throws an `Error` on failure; no message holds the key or the text.
class Cipher {
public:
    /// 64 and 32 hexadecimal digits.
    Cipher(std::string_view hexKey, std::string_view hexIv);

    std::string Encrypt(std::string_view plainText) const;
    std::string Decrypt(std::string_view base64) const;

private:
    std::string Transform(std::string_view bytes, bool isEncrypting) const;

    std::string _key;
    std::string _iv;
};

}  // namespace Velmora::Engine
