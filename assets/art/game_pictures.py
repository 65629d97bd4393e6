"""Level pictures: game/<h-k>/."""
