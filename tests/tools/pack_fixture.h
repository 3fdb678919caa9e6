#pragma once

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gmock/gmock.h>

#include "support/temp_dir.h"

namespace zv {

// Runs the packer on sources of the test's own.
class PackTest : public testing::Test {
 protected:
  // Path and text.
  using Files = std::map<std::string, std::string>;

  // What the packer complained of, which is empty exactly when it succeeded.
  std::string Pack(const std::string& step, const std::string& output, const Files& sources) const {
    std::string command = "cd '" + dir_.Path().string() + "' && '" ZV_PACK_PROGRAM "' ";
    command += step + " " + output;
    for (const auto& [name, text] : sources) {
      create_directories((dir_ / name).parent_path());
      std::ofstream(dir_ / name) << text;
      command += " " + name;
    }
    const int status = std::system((command + " 2>errors").c_str());
    std::string errors = Read("errors");
    EXPECT_EQ(status == 0, errors.empty()) << errors;
    return errors;
  }

  // An absolute path is read as it stands.
  std::string Read(const std::filesystem::path& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(dir_ / name, std::ios::binary).rdbuf();
    return bytes.str();
  }

 private:
  TempDir dir_;
};

}  // namespace zv
