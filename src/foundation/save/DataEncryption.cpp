/*
 * Both directions build a new cipher from the same key and IV, so DecryptText can read back what
 * EncryptText wrote.
 */
#include "foundation/save/DataEncryption.h"

#include <SaveKey.h>

#include "engine/services/Cipher.h"

namespace Velmora::DataEncryption {

std::string EncryptText(std::string_view usergame) {
    return Engine::Cipher(kSaveKey, kSaveIv).Encrypt(usergame);
}

std::string DecryptText(std::string_view usergame) {
    return Engine::Cipher(kSaveKey, kSaveIv).Decrypt(usergame);
}

}  // namespace Velmora::DataEncryption
