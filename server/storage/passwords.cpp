/*
 * Makes random passwords and checks them against a stored text that holds salt, round count and
 * key together, so hashes made with a different round count still work. Issue hands out the plain
 * password and stores only its hash. Check is slow the first time a password matches and then
 * remembers a one-round hash in memory, which later checks compare instead.
 */
#include "server/storage/passwords.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace zv::server {
namespace {

// Without the look-alikes, since players copy a password by hand to move their account.
constexpr std::string_view kAlphabet = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
// Check insists on this length, so a change would shut out passwords already issued.
constexpr std::size_t kPasswordLength = 12;
// Check cuts the salt off by this length, so hashes already stored depend on it.
constexpr std::size_t kSaltLength = 22;
constexpr std::size_t kKeyLength = 32;

std::string RandomText(std::size_t length) {
  std::string text;
  while (text.size() < length) {
    unsigned char byte = 0;
    if (RAND_bytes(&byte, 1) != 1) throw std::runtime_error("no secure random numbers");
    // Bytes from 56 up are dropped. Taking the remainder instead would favour the first 32
    // characters, as 256 is 4 * 56 + 32.
    if (byte < kAlphabet.size()) text += kAlphabet[byte];
  }
  return text;
}

// The salt, the number of rounds, "$" and the key in hexadecimal.
std::string Hash(const std::string& password, const std::string& salt, int rounds) {
  std::array<unsigned char, kKeyLength> key{};
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()),
                        static_cast<int>(salt.size()), rounds, EVP_sha256(), key.size(),
                        key.data()) != 1) {
    throw std::runtime_error("a password could not be hashed");
  }
  // The salt may end in a digit, so only its fixed length separates it from the rounds; "$" ends
  // the number.
  std::string hash = fmt::format("{}{}$", salt, rounds);
  for (const unsigned char byte : key) hash += fmt::format("{:02x}", byte);
  return hash;
}

bool SameSecret(const std::string& a, const std::string& b) {
  // CRYPTO_memcmp takes equally long wherever the first difference lies.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

std::string Passwords::Issue(int uid) {
  std::string password = RandomText(kPasswordLength);
  store_.SetPasswordHash(uid, Hash(password, RandomText(kSaltLength), hash_rounds_));
  return password;
}

bool Passwords::Check(int uid, const std::string& password) {
  // HMAC pads a short key with zeros, so the length has to be compared too.
  if (password.size() != kPasswordLength) return false;
  const std::string stored = store_.PasswordHash(uid);
  if (stored.empty()) return false;

  const std::string salt = stored.substr(0, kSaltLength);
  const std::string quick = Hash(password, salt, 1);
  // The key is the whole stored hash, so a newly issued password misses the old entry and goes
  // through the full check.
  if (const auto known = quick_hashes_.find(stored); known != quick_hashes_.end()) {
    return SameSecret(known->second, quick);
  }
  // stoi stops at the "$".
  const int rounds = std::stoi(stored.substr(kSaltLength));
  if (!SameSecret(stored, Hash(password, salt, rounds))) return false;
  quick_hashes_[stored] = quick;
  return true;
}

}  // namespace zv::server
