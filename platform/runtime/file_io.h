#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The program's files on disk. Paths and texts are UTF-8; what goes wrong is said in Czech, as
// the reason after "nelze otevřít:" or "nelze uložit:".

struct FileBytes
{
    std::string bytes; // at most the limit asked for
    std::string error; // why the file could not be read; empty when it was
};

// Reads the first `limit` bytes of the file at most: a larger file is never read whole.
FileBytes ReadFileStart(std::string_view path, std::size_t limit);

// Replaces the file's contents by the bytes, whole or not at all: they are written beside it
// and take its place only once all of them are on the disk, so a failure leaves an existing
// file as it was. Returns why it failed, or an empty text.
std::string SaveFileWhole(std::string_view path, std::string_view bytes);

// Removes the file; one that is not there is removed already. Returns why it failed (as the
// reason after "nelze odstranit:"), or an empty text.
std::string RemoveFile(std::string_view path);

// Whether anything stands at the path (a file, a folder or anything else).
bool PathExists(std::string_view path);

// The file's name without its folder ("berlin52.tsp"), and without its last suffix
// ("berlin52"); its suffix in small letters, without the dot ("tsp"), empty without one.
std::string FileName(std::string_view path);
std::string FileStem(std::string_view path);
std::string FileSuffix(std::string_view path);

// The path made absolute against the working folder and cleaned of "." and "..", links left
// as they are: the same file named twice reads the same. Empty for an empty path.
std::string AbsolutePath(std::string_view path);
// Whether a file (not a folder) is at the path.
bool IsFile(std::string_view path);
