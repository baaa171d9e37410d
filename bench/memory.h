#pragma once

namespace bench {

/// This process's resident memory, now and at its highest so far, in MiB.
double ResidentMb();
double PeakResidentMb();

}  // namespace bench
