"""Where each texel of a map looks: directions for the sphere's map and the sky faces.

Both follow the program's geometry, so an image sampled from a function of direction
lands on the screen where that direction is: the sphere puts its north pole (+Y) at
v = 0 and its seam at +Z with u = 1, u falling as the longitude goes round; each sky
face spans the corners of the sky box's vertex table with their (u, v).
"""
import numpy as np

# Sky box faces +X, -X, +Y, -Y, +Z, -Z: each face's four vertices as (x, y, z, u, v),
# exactly as the geometry builds them (half-size scaled to 1).
SKY_BOX = (
    ((1, -1, 1, 0, 1), (1, 1, 1, 0, 0), (1, -1, -1, 1, 1), (1, 1, -1, 1, 0)),
    ((-1, -1, -1, 0, 1), (-1, 1, -1, 0, 0), (-1, -1, 1, 1, 1), (-1, 1, 1, 1, 0)),
    ((-1, 1, 1, 0, 1), (-1, 1, -1, 0, 0), (1, 1, 1, 1, 1), (1, 1, -1, 1, 0)),
    ((-1, -1, -1, 0, 1), (-1, -1, 1, 0, 0), (1, -1, -1, 1, 1), (1, -1, 1, 1, 0)),
    ((-1, -1, 1, 0, 1), (-1, 1, 1, 0, 0), (1, -1, 1, 1, 1), (1, 1, 1, 1, 0)),
    ((1, -1, -1, 0, 1), (1, 1, -1, 0, 0), (-1, -1, -1, 1, 1), (-1, 1, -1, 1, 0)),
)
FACE_NAMES = ("pos_x", "neg_x", "pos_y", "neg_y", "pos_z", "neg_z")


def face_frame(face):
    """(origin, u axis, v axis) of a face: the point at (u, v) is origin + u U + v V."""
    corners = {(u, v): np.array((x, y, z), dtype=float) for x, y, z, u, v in SKY_BOX[face]}
    origin = corners[(0, 0)]
    return origin, corners[(1, 0)] - origin, corners[(0, 1)] - origin


def face_normal(face):
    """Unit normal of a face, pointing away from the cube's centre."""
    origin, u_axis, v_axis = face_frame(face)
    normal = np.cross(v_axis, u_axis)
    return normal / np.linalg.norm(normal) * np.sign(normal @ origin)


def face_points(face, size):
    """Points on the cube face at texel centres, shape (size, size, 3), row = v."""
    origin, u_axis, v_axis = face_frame(face)
    t = (np.arange(size) + 0.5) / size
    return origin + t[None, :, None] * u_axis + t[:, None, None] * v_axis


def face_lattice(face, cells):
    """Points at the corners of a cells x cells grid over the face, edges included,
    shape (cells + 1, cells + 1, 3): neighbouring faces share their edge points."""
    origin, u_axis, v_axis = face_frame(face)
    t = np.arange(cells + 1) / cells
    return origin + t[None, :, None] * u_axis + t[:, None, None] * v_axis


def lattice_to_texels(values, size):
    """Bilinear resampling of face_lattice values to texel centres: the edge texels
    depend on edge points alone, so what is smooth across an edge stays so."""
    cells = values.shape[0] - 1
    s = (np.arange(size) + 0.5) / size * cells
    i = np.minimum(np.floor(s).astype(int), cells - 1)
    f = s - i
    rows = values[i] * (1 - f)[:, None, None] + values[i + 1] * f[:, None, None]
    return rows[:, i] * (1 - f)[None, :, None] + rows[:, i + 1] * f[None, :, None]


def normalised(points):
    return points / np.linalg.norm(points, axis=-1, keepdims=True)


def sphere_directions(width, height):
    """Unit directions at texel centres of a sphere map, shape (height, width, 3)."""
    u = (np.arange(width) + 0.5) / width
    v = (np.arange(height) + 0.5) / height
    theta = 2 * np.pi * (1 - u)[None, :]
    phi = np.pi * v[:, None]
    return np.stack(np.broadcast_arrays(np.sin(theta) * np.sin(phi), np.cos(phi),
                                        np.cos(theta) * np.sin(phi)), axis=-1)


def latitude(directions):
    return np.arcsin(np.clip(directions[..., 1], -1, 1))


def longitude(directions):
    return np.arctan2(directions[..., 0], directions[..., 2])


def tangent_offsets(directions, centre_latitude, centre_longitude):
    """(east, north) angles of each direction from a centre point, small-angle chart."""
    lat, lon = latitude(directions), longitude(directions)
    east = np.angle(np.exp(1j * (lon - centre_longitude))) * np.cos(lat)
    return east, lat - centre_latitude
