/*
 * Turns text into Base64 cipher text and back with mbedTLS. Encrypting transforms and then
 * encodes, decrypting decodes and then transforms, and both share one Transform that differs only
 * in the direction of the key. The constructor turns the hexadecimal digits into raw bytes for the
 * later calls. A library call that fails ends as an Error through Require.
 */
#include "engine/services/Cipher.h"

#include <mbedtls/base64.h>
#include <mbedtls/cipher.h>

#include <charconv>
#include <memory>

#include "engine/core/Error.h"

namespace Velmora::Engine {
namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kBlockBytes = 16;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(int status, std::string_view failure) {
    if (status != 0) throw Error("{}", failure);
}

// The length is checked first, so the loop never reads past the end of `hex`. Each pair must be
// used up whole: "4f" gives 79, while "4g" stops after one digit and throws.
std::string FromHex(std::string_view hex, size_t size) {
    std::string bytes(size, '\0');
    bool isValid = hex.size() == size * 2;
    for (size_t i = 0; isValid && i < size; ++i) {
        const char* digits = hex.data() + i * 2;
        isValid = std::from_chars(digits, digits + 2, Out(bytes)[i], 16).ptr == digits + 2;
    }
    if (!isValid) throw Error("the cipher needs {} hexadecimal digits", size * 2);
    return bytes;
}

std::string Recode(decltype(mbedtls_base64_encode) recode, std::string_view input) {
    // Encoding takes four characters for every three bytes begun, and a final zero: 16 bytes need
    // 24 + 1, and 16 * 4 / 3 + 8 gives 29. Decoding needs less.
    std::string output(input.size() * 4 / 3 + 8, '\0');
    size_t size = 0;
    Require(recode(Out(output), output.size(), &size, In(input), input.size()), "the text is not Base64");
    output.resize(size);
    return output;
}

}  // namespace

Cipher::Cipher(std::string_view hexKey, std::string_view hexIv)
    : _key(FromHex(hexKey, kKeyBytes)), _iv(FromHex(hexIv, kBlockBytes)) {}

std::string Cipher::Encrypt(std::string_view plainText) const {
    return Recode(mbedtls_base64_encode, Transform(plainText, true));
}

std::string Cipher::Decrypt(std::string_view base64) const {
    return Transform(Recode(mbedtls_base64_decode, base64), false);
}

std::string Cipher::Transform(std::string_view bytes, bool isEncrypting) const {
    constexpr std::string_view kUnavailable = "the cipher cannot be set up";
    mbedtls_cipher_context_t context;
    mbedtls_cipher_init(&context);
    // Frees the context on every way out, also when a Require below throws.
    const std::unique_ptr<mbedtls_cipher_context_t, decltype(&mbedtls_cipher_free)> release(&context,
                                                                                            mbedtls_cipher_free);
    Require(mbedtls_cipher_setup(&context, mbedtls_cipher_info_from_type(MBEDTLS_CIPHER_AES_256_CBC)), kUnavailable);
    Require(mbedtls_cipher_setkey(&context, In(_key), kKeyBytes * 8, isEncrypting ? MBEDTLS_ENCRYPT : MBEDTLS_DECRYPT),
            kUnavailable);
    Require(mbedtls_cipher_set_padding_mode(&context, MBEDTLS_PADDING_PKCS7), kUnavailable);

    // Padding adds 1 to 16 bytes, so 16 bytes become 32 and 5 become 16. The size that the library
    // reports then cuts off the rest.
    std::string output(bytes.size() + kBlockBytes, '\0');
    size_t size = 0;
    Require(mbedtls_cipher_crypt(&context, In(_iv), kBlockBytes, In(bytes), bytes.size(), Out(output), &size),
            "the text cannot be decrypted");
    output.resize(size);
    return output;
}

}  // namespace Velmora::Engine
