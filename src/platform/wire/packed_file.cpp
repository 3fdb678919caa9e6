#include "platform/wire/packed_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

#include <lzma.h>

namespace zv {
namespace {

constexpr std::size_t kPropertiesSize = 5;
constexpr std::size_t kLengthSize = 8;
constexpr std::size_t kChunkSize = 16 << 10;
// The header chooses the dictionary's size, so a hostile one could ask for gigabytes.
constexpr std::uint64_t kDecoderMemoryLimit = 2 * kMaxUnpackedSize;

class Coder {
 public:
  Coder() = default;
  Coder(const Coder&) = delete;
  Coder& operator=(const Coder&) = delete;
  ~Coder() { lzma_end(&stream_); }

  lzma_stream* Stream() { return &stream_; }

  std::optional<std::string> Run(std::string_view input, std::size_t limit) {
    stream_.next_in = reinterpret_cast<const std::uint8_t*>(input.data());
    stream_.avail_in = input.size();
    std::string output;
    std::array<char, kChunkSize> chunk;
    lzma_ret result = LZMA_OK;
    while (result == LZMA_OK) {
      stream_.next_out = reinterpret_cast<std::uint8_t*>(chunk.data());
      stream_.avail_out = chunk.size();
      result = lzma_code(&stream_, LZMA_FINISH);
      if (stream_.total_out > limit) return std::nullopt;
      output.append(chunk.data(), chunk.size() - stream_.avail_out);
    }
    if (result != LZMA_STREAM_END) return std::nullopt;
    return output;
  }

 private:
  lzma_stream stream_ = LZMA_STREAM_INIT;
};

}  // namespace

std::string PackLzma(std::string_view bytes) {
  lzma_options_lzma options;
  lzma_lzma_preset(&options, LZMA_PRESET_DEFAULT);
  // A dictionary larger than the input only costs memory, here and in every reader.
  options.dict_size = std::clamp<std::size_t>(bytes.size(), LZMA_DICT_SIZE_MIN, options.dict_size);

  Coder coder;
  std::optional<std::string> packed;
  if (lzma_alone_encoder(coder.Stream(), &options) == LZMA_OK) packed = coder.Run(bytes, SIZE_MAX);
  if (!packed) throw std::runtime_error("LZMA packing failed");

  // The encoder writes "size unknown", which not every reader of this format takes.
  for (std::size_t i = 0; i < kLengthSize; ++i) {
    (*packed)[kPropertiesSize + i] = static_cast<char>(std::uint64_t{bytes.size()} >> (8 * i));
  }
  return *std::move(packed);
}

std::optional<std::string> UnpackLzma(std::string_view packed) {
  Coder coder;
  if (lzma_alone_decoder(coder.Stream(), kDecoderMemoryLimit) != LZMA_OK) return std::nullopt;
  return coder.Run(packed, kMaxUnpackedSize);
}

}  // namespace zv
