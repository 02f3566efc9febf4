// The keyboard shortcuts section's script: served only while the
// accelerator service exists. The section itself is not built yet.
