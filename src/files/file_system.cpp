/*
 * Files() returns the current layer; each FileSystemOverride puts one in place and restores the
 * previous one when destroyed, so overrides nest.
 */
#include "files/file_system.h"

namespace kestavola {

namespace {

FileSystem systemLayer;
FileSystem* current = &systemLayer;

}  // namespace

FileSystem& Files() { return *current; }

FileSystemOverride::FileSystemOverride(FileSystem& layer) : previous_(current) { current = &layer; }

FileSystemOverride::~FileSystemOverride() { current = previous_; }

}  // namespace kestavola
