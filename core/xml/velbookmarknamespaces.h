#ifndef VELBOOKMARKNAMESPACES_H
#define VELBOOKMARKNAMESPACES_H

// The XML namespaces of the bookmark format. Apart from the bookmark handles
// so that the format's own readers and writers need nothing above them.

/// Namespace declared on the root element as "xmlns:bookmark".
inline constexpr char bookmarkNamespaceUri[] = "http://www.freedesktop.org/standards/desktop-bookmarks";
/// Namespace declared on the root as "xmlns:mime"; also the owner of the MIME-type block.
inline constexpr char mimeNamespaceUri[] = "http://www.freedesktop.org/standards/shared-mime-info";
/// Namespace declared on the root as "xmlns:tivpriv".
inline constexpr char privateNamespaceUri[] = "http://www.velbookmarks.org/tivpriv";

#endif
