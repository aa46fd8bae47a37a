#include "app/page_addresses.h"

#include "app/build_values.h"

namespace lx {
namespace {

constexpr const char kScheme[] = "http://";
constexpr const char kSinaMicroblogHost[] = "weibo.com";
constexpr const char kTencentMicroblogHost[] = "t.qq.com";
constexpr const char kContactHost[] = "wpa.qq.com";

}  // namespace

std::string ServiceHost() { return build::kServiceHost; }

std::string ServiceDomain() {
  // The build refuses a host whose first label is not "www".
  return ServiceHost().substr(4);
}

const PageAddresses& Pages() {
  static const PageAddresses pages = [] {
    const std::string site = kScheme + ServiceHost();
    PageAddresses p;
    p.startPage = site + "/lanxi_beta1.1";
    p.officialSite = site;
    p.memberCentre = site + "/user/index.asp";
    p.feedback = site + "/gbook.asp";
    p.danceMusic = kScheme + ServiceDomain() + "/ruanwen/ywjg.asp";
    // std::string(kScheme) comes first because adding two character arrays does not compile; the
    // lines built on site already start from a std::string.
    p.contactDirect = std::string(kScheme) + kContactHost + "/msgrd?v=3&uin=" +
                      build::kContactAccount + "&site=qq&menu=yes";
    p.tencentMicroblog =
        std::string(kScheme) + kTencentMicroblogHost + "/" + build::kTencentMicroblogAccount;
    p.sinaMicroblog = std::string(kScheme) + kSinaMicroblogHost + "/lanxi";
    p.officialDownload = site + "/lanxi_beta1.1/lanxi_down.html";
    p.updatePage = site + "/lanxi_beta1.1/gxsj.html";
    return p;
  }();
  return pages;
}

}  // namespace lx
