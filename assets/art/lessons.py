"""Lesson pictures: education/items/."""
