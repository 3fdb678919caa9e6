/*
 * Checks locale parsing, the filter in front of the link launcher and the loopback host test with
 * tables of accepted and refused inputs.
 */
#include <gtest/gtest.h>

#include "platform/system/device.h"
#include "platform/system/link_opener.h"
#include "platform/system/loopback.h"
#include "support/scoped_env.h"

namespace zv {
namespace {

TEST(Device, ReadsTheLanguageOfALocale) {
  using enum SystemLanguage;
  // The script tag outranks the region in `zh-Hans-HK`, the first entry of the list `ja:en`
  // counts, and `jam` must not match by its first two letters.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"zh", Chinese},
      {"zh_CN.UTF-8", ChineseSimplified},
      {"zh_TW", ChineseTraditional},
      {"zh-Hans-HK", ChineseSimplified},
      {"ja:en", Japanese},
      {"jam", Other},
      {"en_HK", Other},
      {"", Other},
  };
  for (const auto& [tag, language] : cases) EXPECT_EQ(LanguageFromLocale(tag), language) << tag;

  // An empty `LANGUAGE` counts as unset, and `LC_ALL` outranks `LANG`, so the result is Japanese.
  const ScopedEnv unset("LANGUAGE", ""), all("LC_ALL", "ja_JP.UTF-8"), lang("LANG", "zh_CN");
  EXPECT_EQ(Device::Detect().language, Japanese);
}

TEST(LinkOpener, LaunchesOnlyWebAndStoreAddresses) {
  struct Recorder : LinkOpener {
    bool Launch(const std::string& url) override { return launched.emplace_back(url), true; }
    std::vector<std::string> launched;
  } opener;
  const std::vector<std::string> good = {"HTTPS://a.example/?x=1&y=2", "market://details?id=a"};
  for (const std::string& url : good) EXPECT_TRUE(opener.Open(url));
  // A web address inside a script, a missing host, and a space or line break after a valid address
  // are refused too; `--help` could be taken for an option by a launched program.
  for (const char* url : {"", "file:///etc/passwd", "javascript:a('http://b')", "--help", "http://",
                          "http://a.example --flag", "http://a.example\nb"}) {
    EXPECT_FALSE(opener.Open(url)) << url;
  }
  EXPECT_EQ(opener.launched, good);
}

TEST(Loopback, IsNotFooledByLookalikes) {
  for (const char* host : {"localhost", "LocalHost", "127.0.0.1", "127.9.9.9", "::1", "[::1]"}) {
    EXPECT_TRUE(IsLoopbackHost(host)) << host;
  }
  for (const char* host : {"", "127.0.0.1.a.example", "localhost.a.example", "128.0.0.1", "::2"}) {
    EXPECT_FALSE(IsLoopbackHost(host)) << host;
  }
}

}  // namespace
}  // namespace zv
