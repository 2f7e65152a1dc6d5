#!/bin/bash
# The bench plays a short level through every measurement, and prints each figure as a number. Their values are
# never judged here: they depend on the machine.
set -u
build=$1
said=$("$build/glitzway-bench" --level 1 --runs 3 --warm-runs 1 --draw-every 30 2>/dev/null)
code=$?
status=0
[[ $code != 0 ]] && echo "FAILED: the bench ended with $code" && status=1
for name in top_speed step_median_us step_p99_us step_allocations_median frame_median_ms frame_p99_ms triangles_max \
    draw_calls_max peak_rss_mb start_to_map_ms tap_to_run_ms rss_growth_mb; do
    if ! grep -Eq "^$name=-?[0-9]+(\.[0-9]+)?$" <<<"$said"; then
        echo "FAILED: no number for $name in:"$'\n'"$said"
        status=1
    fi
done
exit $status
