"""The sky box as the camera sees it from inside, through a pinhole, for the contact
sheet: looking into a corner shows whether edges or corners of the cube show."""
import numpy as np

from geometry import face_frame, face_normal, normalised


def render(faces, forward, size, field_of_view=100):
    """RGB floats of the view along `forward` (y up); faces are the six face images in
    the order +X, -X, +Y, -Y, +Z, -Z, row 0 at v = 0."""
    width, height = size
    ahead = normalised(np.asarray(forward, float))
    right = normalised(np.cross((0.0, 1.0, 0.0), ahead))
    up = np.cross(ahead, right)
    reach = np.tan(np.radians(field_of_view / 2))
    x = ((np.arange(width) + 0.5) / width * 2 - 1) * reach
    y = ((np.arange(height) + 0.5) / height * 2 - 1) * reach * height / width
    x, y = np.meshgrid(x, -y)
    rays = normalised(ahead + x[..., None] * right + y[..., None] * up)
    facing = rays @ np.array([face_normal(face) for face in range(6)]).T
    nearest = facing.argmax(axis=-1)
    out = np.zeros(rays.shape)
    for face, image in enumerate(faces):
        hit = nearest == face
        origin, u_axis, v_axis = face_frame(face)
        on_face = rays[hit] / facing[hit][:, face:face + 1] - origin
        texels = image.shape[0]
        u = np.clip(on_face @ u_axis / (u_axis @ u_axis) * texels, 0, texels - 1).astype(int)
        v = np.clip(on_face @ v_axis / (v_axis @ v_axis) * texels, 0, texels - 1).astype(int)
        out[hit] = image[v, u]
    return out
