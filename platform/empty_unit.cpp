// Stands in for a folder whose windows are not built yet, so that its library still links.
