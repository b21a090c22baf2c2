/*
 * Uses raw capget and capset calls to clear the root override capabilities from the calling
 * thread's effective set and raise them again later, leaving the permitted set alone because
 * raising depends on it.
 */
#include "tests/support/file_rights.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing_support {
namespace {

// The capabilities that let root pass over permission bits.
constexpr unsigned kOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

bool SetEffective(bool on) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  for (unsigned cap : kOverrides) {
    const unsigned bit = 1u << (cap % 32);
    // capset refuses an effective bit that isn't permitted, so the mask raises just those the
    // thread may hold.
    if (on) data[cap / 32].effective |= data[cap / 32].permitted & bit;
    else data[cap / 32].effective &= ~bit;
  }
  return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

FileRightsOfOwner::FileRightsOfOwner() : changed_(SetEffective(false)) {}

FileRightsOfOwner::~FileRightsOfOwner() {
  if (changed_) SetEffective(true);
}

}  // namespace testing_support
