#pragma once
// The addresses the program opens or shows, fixed when it is built. Every one uses http:// and
// is handed over exactly as it stands here: nothing is appended, escaped or encoded.
#include <string>

namespace lx {

struct PageAddresses {
  std::string startPage;          // WebView's start page
  std::string officialSite;       // the bare host, no "/"
  std::string memberCentre;
  std::string feedback;
  std::string danceMusic;         // on the service's domain, without "www."
  std::string contactDirect;      // keys in the order v, uin, site, menu
  std::string tencentMicroblog;
  std::string sinaMicroblog;
  std::string officialDownload;
  std::string updatePage;         // the hyperlink of UpdateWindow
};

const PageAddresses& Pages();

// The service's web host and its domain (the host without its leading "www." label).
std::string ServiceHost();
std::string ServiceDomain();

}  // namespace lx
