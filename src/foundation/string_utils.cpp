/*
 * Enciphers text for storage and reads it back. Encryption runs the cipher and then writes its
 * bytes as Base64; decryption undoes the two in reverse order. Both directions share `RunCipher`,
 * which derives the key from the setting on every call.
 */
#include "foundation/string_utils.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/settings.h"

namespace pellora {
namespace {

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string RunCipher(std::string_view input, Direction direction) {
  const std::string& key = InstallationSettings().cipherKey;
  // MD5 fills 16 bytes of this, exactly the key length of two-key TripleDES.
  unsigned char digest[EVP_MAX_MD_SIZE];
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  if (!context || !EVP_Digest(key.data(), key.size(), digest, nullptr, EVP_md5(), nullptr) ||
      !EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, digest, nullptr,
                         static_cast<int>(direction))) {
    throw std::runtime_error("the system's cryptography library lacks MD5 or TripleDES");
  }

  // Padding makes the output longer than the input: 5 bytes become 8, and 8 become 16. The extra
  // block leaves room for that.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  if (!EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input),
                        static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail)) {
    // When deciphering, the final step fails on an incomplete last block or wrong padding.
    throw CipherError("the text is damaged, or was enciphered with another key");
  }
  output.resize(body + tail);
  return output;
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for every three bytes begun, plus the terminating zero that `EVP_EncodeBlock`
  // writes: 4 bytes reserve 9, of which 8 are text. The returned length leaves out the zero.
  std::string text(bytes.size() / 3 * 4 + 5, '\0');
  text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string FromBase64(std::string_view text) {
  const std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> context(
      EVP_ENCODE_CTX_new(), EVP_ENCODE_CTX_free);
  if (!context) throw std::bad_alloc();
  EVP_DecodeInit(context.get());

  std::string bytes(text.size(), '\0');
  int body = 0;
  int tail = 0;
  // Zero is no error here: it means that the end of the Base64 data was reached. Only a negative
  // result is a failure.
  if (EVP_DecodeUpdate(context.get(), Buffer(bytes), &body, Bytes(text),
                       static_cast<int>(text.size())) < 0 ||
      EVP_DecodeFinal(context.get(), Buffer(bytes) + body, &tail) < 0) {
    throw CipherError("the text is not Base64");
  }
  bytes.resize(body + tail);
  return bytes;
}

}  // namespace

std::string StringUtils::Encrypt(std::string_view text) {
  return ToBase64(RunCipher(text, Direction::Encrypt));
}

std::string StringUtils::Decrypt(std::string_view cipher) {
  return RunCipher(FromBase64(cipher), Direction::Decrypt);
}

}  // namespace pellora
